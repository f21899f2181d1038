/*
 * Walks through tutorials by tapping their buttons and checks the captions shown, the events sent
 * and where captions and light fall on the screen. A white backdrop beneath counts the taps that
 * get through and gives the shade something to darken. Captions are found by their text, either
 * with seesText() or, where their place matters, with boxOfText(). The last test repeats its
 * placements on several screen shapes, with coordinates taken from a control inside a moved group.
 */
#include "fixtures/TestStage.h"
#include "kit/tutorial/NavigatorBottomButtons.h"
#include "kit/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

const QString NEXT = u"ДАЛЕЕ"_qs;
const QString PREVIOUS = u"НАЗАД"_qs;
const QString CLOSE = u"ЗАВЕРШИТЬ\nОБУЧЕНИЕ"_qs;

// Gives the box of the last match in the order of the walk, or an empty box if the text is not
// shown. QRectF::contains is false for an empty box, so a missing caption also fails the checks
// for being in view.
QRectF boxOfText(const ui::Stage& stage, const QString& wanted)
{
    QRectF box;
    stage.forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
        if (const auto* text = dynamic_cast<const ui::Text*>(&object); text && text->text() == wanted)
            box = text->contentBounds();
    });
    return box;
}

struct Tutorial : testing::Test, TestStage {};

TEST_F(Tutorial, StepsBothWaysAndShieldsTheScreenUntilClosed)
{
    int beneath = 0;
    root.addBackdrop(WHITE).onRelease([&] { ++beneath; });
    std::vector<TutorialEvent> events;
    TutorialManager::create(root,
                            {{{40, 40, 46, 46}, u"1"_qs}, {{160, 40, 46, 46}, u"2"_qs}, {{280, 400, 46, 46}, u"3"_qs}},
                            [&](TutorialEvent event) { events.push_back(event); });
    wait(20ms);
    EXPECT_TRUE(seesText(u"1"_qs) && seesText(NEXT) && !seesText(PREVIOUS));
    // Right on the lit place of the first step, and still kept from the backdrop; the count is
    // checked after the last button.
    tap({40, 40});

    tapText(NEXT);
    // Tapped without waiting for the change of captions, so a step must count even while the one
    // before it is still in progress.
    tapText(NEXT);
    // The third caption is not in sight yet, but the button for going on is gone at once, as this
    // is the last step.
    EXPECT_FALSE(seesText(u"1"_qs) || seesText(u"3"_qs) || seesText(NEXT));
    wait(600ms);
    EXPECT_TRUE(seesText(u"3"_qs) && !seesText(u"2"_qs));

    tapText(PREVIOUS);
    // In the middle step both directions are open.
    EXPECT_TRUE(seesText(NEXT) && seesText(PREVIOUS));
    tapText(CLOSE);
    EXPECT_EQ(beneath, 0);
    wait(600ms);
    EXPECT_TRUE(texts().empty());
    // Once closed, the tutorial no longer takes touches, so the same point now reaches the
    // backdrop.
    tap({40, 40});
    EXPECT_EQ(beneath, 1);
    using enum TutorialEvent;
    EXPECT_EQ(events, std::vector({Next, Next, Previous, Close}));
}

TEST_F(Tutorial, OffsetsMoveTheCaptionsRightAndDown)
{
    TutorialManager::create(root, {{.coordinates = {200, 100, 40, 40},
                                    .textGeneral = u"Главное"_qs,
                                    .textAdditional = u"Прочее"_qs,
                                    .xOffsetText = 40,
                                    .textPosition = TutorialItem::Side::Left}});
    wait(20ms);
    const QRectF general = boxOfText(display, u"Главное"_qs);
    // Measured from the screen's corner, which need not be the zero point of the content.
    EXPECT_EQ(general.topRight() - display.screen().origin(), QPointF(190, 210));
    // The additional text starts exactly where the general one ends, with the same left edge.
    EXPECT_EQ(boxOfText(display, u"Прочее"_qs).topLeft(), general.bottomLeft());
}

TEST(TutorialOnAnyScreen, LightsTheControlAndKeepsItsCaptionsInView)
{
    const QString caption = u"Кол-во подсказок, которыми вы можете открывать буквы в загаданных словах."_qs;
    const QString note = u"Используйте кнопку на клавиатуре."_qs;
    using Side = TutorialItem::Side;
    const std::vector<std::pair<QPointF, TutorialItem>> cases{
        {{0.08, 0.05}, {}},
        {{0.5, 0.05}, {}},
        {{0.92, 0.8}, {}},
        {{0.17, 0.17}, {.textWidth = 140, .xOffsetText = 40, .textPosition = Side::Left}},
        {{0.9, 0.7}, {.textPosition = Side::Right}},
        {{0.1, 0.7}, {.arrowPosition = Side::Right, .position = Side::Right}},
    };
    for (const QSize pixels : {QSize(640, 1138), QSize(540, 1170), QSize(768, 1024)}) {
        TestStage phone(pixels);
        const ScreenGeometry& screen = phone.display.screen();
        // The room for captions: the safe part of the screen, cut off where the row of bottom
        // buttons begins.
        QRectF free = screen.safeRect();
        free.setBottom(NavigatorBottomButtons::top(screen));
        phone.root.addBackdrop(WHITE);
        // Shifts the controls by the screen's origin, so their own coordinates differ from those
        // of the content unless that origin is zero.
        ui::Group& moved = phone.root.addGroup(screen.origin());
        // Copied, not referenced, because the item is completed below and the list of cases serves
        // three screens.
        for (auto [share, item] : cases) {
            const auto& control =
                moved.addRect({share.x() * screen.actualWidth, share.y() * screen.actualHeight}, {46, 46});
            item.coordinates = AdapterTutorialCoordinates::create(control);
            item.textGeneral = caption;
            item.textAdditional = note;
            TutorialManager& tutorial = TutorialManager::create(phone.root, {item});
            phone.wait(20ms);

            // Controls stay in the group after their case, so their number runs from 1 to 6 and
            // keeps the names apart.
            const QString name = u"tutorial-%1-%2"_qs.arg(pixels.width()).arg(moved.numChildren());
            SCOPED_TRACE(qPrintable(name));
            phone.shot(name);
            const QPointF center = control.contentBounds().center();
            // The light is round: 18 above the middle it is bright, while the corner of the
            // control, 23 * 1.41 = 32.5 away, is already dark.
            EXPECT_GT(qGray(phone.colorAt(center - QPointF(0, 18))), 200);
            EXPECT_LT(qGray(phone.colorAt(center + QPointF(23, 23))), 80);
            EXPECT_TRUE(free.contains(boxOfText(phone.display, caption)));
            EXPECT_TRUE(free.contains(boxOfText(phone.display, note)));
            // A tutorial of one step has nothing to go on to.
            EXPECT_FALSE(phone.seesText(NEXT));
            // Removed before the next case, whose colours and captions would otherwise be mixed
            // with these.
            tutorial.destroy();
        }
    }
}

} // namespace
} // namespace kormela
