/*
 * Builds the comments window once the presenter has the records. The bubbles are laid out first in
 * a plain group, since the height of the window depends on theirs, and are then moved into a
 * scroll view. Each comment is decoded from Base64 and stripped of unreadable characters before it
 * is shown.
 */
#include "screens/catalogue/comments/CommentsOverlay.h"

#include "base/Constants.h"
#include "base/Text.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "kit/Dialog.h"

#include <QRegularExpression>

namespace kormela::catalogue::comments {
namespace {

constexpr Color BLUE{0, 0, 1};
constexpr Color BUBBLE_COLOR = Color::bytes(174, 214, 239);
constexpr double LIST_WIDTH = CONTENT_WIDTH - 32;
// With a CONTENT_WIDTH of 320 the list is 288 wide and a bubble 256, which leaves 16 on either
// side.
constexpr double BUBBLE_WIDTH = 0.8 * CONTENT_WIDTH;
/// From the list's left edge.
constexpr double BUBBLE_LEFT = (LIST_WIDTH - BUBBLE_WIDTH) / 2;
constexpr double TAIL_SIDE = 0.02 * CONTENT_WIDTH;
constexpr double TEXT_SIZE = 12;

// `top` is the upper edge of the bubble. The tail and the player's name stand above it, in the gap
// that createGread leaves between bubbles.
void addBubble(ui::Group& bubbles, const CommentRecord& record, double top)
{
    // The height is 0 for now, because it depends on how the text wraps. The rectangle still has
    // to be added first to lie behind the text.
    ui::Rect& bubble = bubbles.addRoundedRect({BUBBLE_LEFT, top, ui::TOP_LEFT}, {BUBBLE_WIDTH, 0},
                                              0.05 * BUBBLE_WIDTH / 5, BUBBLE_COLOR);
    bubbles.addImage({BUBBLE_LEFT, top, ui::BOTTOM_LEFT}, u"Images/comment-angle.png"_qs, QSizeF(TAIL_SIDE, TAIL_SIDE));
    bubbles.addText({BUBBLE_LEFT, top - TAIL_SIDE / 2, ui::BOTTOM_LEFT}, record.user_name,
                    {.font = FONT_BOLD, .size = TEXT_SIZE, .color = BLUE});
    const ui::Text& text = bubbles.addText(
        {BUBBLE_LEFT + 12, top + 2, ui::TOP_LEFT}, CommentsOverlay::shownText(decodeFromBase64(record.comment)),
        {.font = FONT_REGULAR, .size = TEXT_SIZE, .color = BLACK, .width = BUBBLE_WIDTH - 20});
    // The text starts 2 below the top edge, so 6 remain beneath it.
    bubble.setHeight(text.height() + 8);

    // The dividing line runs 8 below the bubble, so it needs the final height.
    const QRectF box = bubble.bounds().translated(0, 8);
    bubbles.add<ui::Line>(box.bottomLeft(), box.bottomRight(), 1, BUBBLE_COLOR);
}

} // namespace

QString CommentsOverlay::shownText(QString comment)
{
    // Letters, digits, punctuation and spaces stay. Punctuation takes in the symbols, as it does in patterns, so "+",
    // "$" and "№" stay too.
    static const QRegularExpression unreadable(uR"([^\p{L}\p{Nd}\p{P}\p{S}\s])"_qs,
                                               QRegularExpression::UseUnicodePropertiesOption);
    // Removal comes before the width check: a comment made only of control characters becomes
    // empty here and is then shown as ":)".
    comment.remove(unreadable);
    return displayWidth(comment) == 0 ? u":)"_qs : comment;
}

void CommentsOverlay::createGread(const std::vector<CommentRecord>& comments)
{
    constexpr double CLOSE_SIDE = 24;
    const double safeHeight = screen().safeRect().height();
    const double width = 0.9 * screen().actualWidth;

    view().addBackdrop(SCANWORD_SHADING_COLOR);
    // Added with no height, which is set once the bubbles have been measured.
    ui::Rect& window = dialog::addPanel(view(), {width, 0}, WINDOW_COLOR, 0.05 * width);
    window.setStroke(2, WINDOW_STROKE_COLOR);

    ui::Group& bubbles = view().addGroup();
    double nextTop = 16;
    for (const CommentRecord& record : comments) {
        addBubble(bubbles, record, nextTop);
        // The group has grown by the bubble just added, so its height tells where the next one
        // goes. The 24 leave room for the next name and tail.
        nextTop = bubbles.height() + 24;
    }
    // The window grows with its content up to 3 less than the safe height. For a safe height of
    // 600, a nextTop of 400 gives 450, 560 gives 597 instead of 610, and 700 gives 597.
    window.setHeight(nextTop + 30 < safeHeight ? std::min(nextTop + 50, safeHeight - 3) : safeHeight - 3);
    // Read only after the height is set, as the title, the close button and the list are placed
    // from it.
    const QRectF box = window.bounds();

    ui::Text& title = view().addText({}, u"Комментарии"_qs, {.font = FONT_REGULAR, .size = 16, .color = BLUE});
    // Placed after it is created, because its distance from the window's top is its own height.
    title.setPlace({box.center().x(), box.top() + title.height(), ui::TOP});
    const auto& close = view().addWidget<ui::Button>(box.topRight() + QPointF(-CLOSE_SIDE, CLOSE_SIDE),
                                                     {.id = u"comments:cancelButton"_qs,
                                                      .size = {CLOSE_SIDE, CLOSE_SIDE},
                                                      .defaultFile = u"Images/button_close.png"_qs,
                                                      .onRelease = [this] { presenter_.onTapCancelButton(); }});

    auto& list = view().addWidget<ui::ScrollView>(
        {box.center().x(), close.bounds().bottom(), ui::TOP},
        {.size = {LIST_WIDTH, safeHeight - 72}, .backgroundColor = TRANSPARENT, .hasScrollBar = false});
    // Moves the finished group into the list, so that the bubbles scroll while the window, title
    // and button stay put.
    list.content().insert(bubbles);
}

} // namespace kormela::catalogue::comments
