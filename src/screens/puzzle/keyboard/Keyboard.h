/// What both on-screen keyboards share: three rows of Russian letters, each ending in a function key, under a bar.
#pragma once

#include "engine/display/Group.h"
#include "screens/puzzle/keyboard/Key.h"
#include "screens/puzzle/keyboard/KeyboardOptions.h"
#include "screens/puzzle/keyboard/QuestionBar.h"

#include <array>
#include <functional>
#include <optional>

namespace kormela::puzzle {

/// It is laid out in content coordinates. Added to the stage's root it belongs to no scene. Hidden, it takes no
/// touches.
class Keyboard : public ui::Group {
public:
    /// Told of each key when it is released. The keyboard makes no input events itself.
    using Listener = std::function<void(const Key&)>;

    /// Leaves the keyboard hidden.
    void drawKeyBoard();
    void clearCurrentKeyBoard() { displayGroup_->clear(); }
    virtual void show();
    virtual void hide();
    /// Fades the keyboard out and removes it.
    void destroy();
    void orientationChange();

    /// An empty listener is ignored.
    void setListener(Listener listener);
    /// The last letter pressed, until the delete or hint key clears it.
    const QString& getText() const { return text_; }
    void setMessage(const QString& text);
    virtual double getKeyboardHeight() const = 0;

protected:
    struct Settings {
        KeyColor btnBgColor{125, 125, 125};
        KeyColor btnFgColor{255, 255, 255};
        double btnBgAlpha = 1;
        double startX = 0;
        double startY = 0;
        double keySpace = 2;
    };

    struct Layout {
        /// The room for the keys, from their top-left corner on.
        QSizeF room;
        QSizeF panelSize;
        /// An empty slot at both ends of each row.
        bool hasMargins = false;
        std::array<KeyKind, 3> lastKeys{};
        bool hasPictureKeys = false;
        /// The key's height in label sizes.
        double labelRatio = 1;
        double labelOffsetX = 0;
    };

    /// `start` is the default top-left corner of the keys.
    Keyboard(ui::Stage& stage, const KeyboardOptions& options, QPointF start);

    virtual Layout layout() const = 0;
    /// `foot` is the bar's bottom-left corner.
    virtual QuestionBar::Options barOptions(QPointF foot) const = 0;
    /// The first step of every draw, which takes away what was drawn before.
    virtual void prepareDrawing() { clearCurrentKeyBoard(); }

    const Settings& settings() const { return settings_; }
    QSizeF keySize(const Layout& layout) const;
    /// Null before the first draw.
    QuestionBar* questionBar() const { return questionBar_.get(); }
    /// Lets the present drawing fade away by itself, and goes on with an empty, hidden one.
    void replaceDisplayGroup();

    /// Takes an option that is given and valid; one that is not valid is printed.
    template <class Value, class Check>
    static void take(Value& setting, const std::optional<Value>& option, const char* name, Check isValid)
    {
        if (option && isValid(*option))
            setting = *option;
        else if (option)
            complain(name);
    }

private:
    static void complain(const char* name);

    void addDisplayGroup();
    void addKeys(const Layout& layout, QPointF corner);
    void onKey(const Key& key, ui::TouchPhase phase);

    Settings settings_;
    Ref<ui::Group> home_;
    ui::Group* displayGroup_ = nullptr;
    Ref<QuestionBar> questionBar_;
    Listener listener_;
    QString text_;
};

} // namespace kormela::puzzle
