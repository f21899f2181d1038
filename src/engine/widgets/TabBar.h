/// A row of tabs of which one is selected.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"

#include <functional>
#include <vector>

namespace kormela::ui {

class Button;

/// The tabs share the bar's width evenly and are counted from 1. All files are resource pictures.
class TabBar : public Container {
public:
    struct Tab {
        QSizeF size;
        QString defaultFile;
        /// Shown while the tab is pressed or selected.
        QString overFile;
        QString label;
        QString font = SYSTEM_FONT;
        double fontSize = TextStyle::DEFAULT_SIZE;
        Color labelColor = BLACK;
        /// From the label's usual place at the foot of the tab.
        double labelYOffset = 0;
        /// Also when the tab is selected already.
        std::function<void()> onPress;
    };

    /// Lies behind the selected tab: two end pieces of `capSize`, and the middle stretched between them.
    struct SelectionFrame {
        QString leftFile;
        QString middleFile;
        QString rightFile;
        QSizeF capSize;
    };

    struct Options {
        QSizeF size;
        QString backgroundFile;
        SelectionFrame frame;
        /// At least one; the first is selected.
        std::vector<Tab> tabs;
    };

    TabBar(Stage& stage, Options options);

    int selected() const { return selected_; }
    /// Selects the tab and calls its `onPress`.
    void press(int number);

private:
    double slotWidth() const;
    void addFrame();
    void addTab(int number);
    void select(int number);

    Options options_;
    Group* frame_ = nullptr;
    std::vector<Button*> buttons_;
    int selected_ = 1;
};

} // namespace kormela::ui
