/// The menu of the puzzle scene: a tap on its picture slides a column of buttons out of it, or back.
#pragma once

#include "engine/display/Group.h"

#include <QHash>

#include <vector>

namespace kormela {
struct Panels;
}

namespace kormela::puzzle {

class PictureButton;

/// Lies at its parent's origin.
class MenuBar final : public ui::Group {
public:
    /// What all the menu bars of a run have in common.
    struct Shared {
        /// By item name.
        QHash<QString, QString> files;
        bool blinker = false;
    };

    struct ItemOptions {
        /// In the column, from 1; the end when left out.
        std::optional<int> position;
        // The width of the menu's picture when left out.
        std::optional<double> width;
        std::optional<double> height;
    };

    static constexpr Milliseconds SLIDE_TIME = 150ms;

    /// Takes over `menu`, which stays at the place that the caller gave it. Starts collapsed.
    MenuBar(ui::Stage& stage, PictureButton& menu, Color textColor, Shared& shared, const Panels& panels);

    // Both collapse the menu.
    PictureButton& addButton(const QString& name, const QString& file, std::function<void()> listener,
                             const ItemOptions& options = {});
    void removeButton(const QString& name);

    void changeButtonImage(const QString& name, const QString& file);
    QString getImage(const QString& name) const { return shared_.files.value(name); }

    void showMenu(Milliseconds time = SLIDE_TIME);
    void hideMenu(Milliseconds time = SLIDE_TIME);
    bool isExpanded() const { return isExpanded_; }

    PictureButton& getMenuBar() const { return menu_; }
    double getButtonHeight() const;
    void setHints(int count);

    /// Blinks until the menu is expanded.
    void showNotification();
    void hideNotification() {}
    bool getBlinker() const { return shared_.blinker; }

private:
    struct Item {
        QString name;
        PictureButton* button = nullptr;
    };

    void blink();
    QPointF menuCenter() const;

    Shared& shared_;
    const Panels& panels_;
    PictureButton& menu_;
    ui::Group& menuItemsGroup_;
    ui::Image* lamp_ = nullptr;
    ui::Text* hintText_ = nullptr;
    /// In the order in which they were added.
    std::vector<Item> menuItems_;
    bool isExpanded_ = false;
    Handle blinkTimer_;
    int blinks_ = 0;
};

} // namespace kormela::puzzle
