/*
 * Checks what the display paints and when, by frame counts, single pixels and whole frames. The
 * fixture counts `frameReady` signals and writes two-coloured PNG files; the tests change the
 * objects below `root`, let time pass or render by hand, and look at the result. Two tests hold a
 * quicker way of painting against a plain one: partial against full repainting, and a cached group
 * against an uncached one.
 */
#include "fixtures/TestStage.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <random>

namespace kormela::ui {
namespace {

constexpr Color RED{1, 0, 0};
constexpr QRgb PIXEL_RED = qRgb(255, 0, 0);
constexpr QRgb PIXEL_BLACK = qRgb(0, 0, 0);

struct PaintTest : testing::Test, TestStage {
    PaintTest()
    {
        display.frameReady.connect(owner, [this] { ++frames; });
    }

    /// A picture whose left and right halves have these colours.
    File writePicture(const QString& name, QRgb left, QRgb right)
    {
        QImage image(100, 100, QImage::Format_RGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                image.setPixel(x, y, x < 50 ? left : right);
        QBuffer bytes;
        image.save(&bytes, "PNG");
        files.saveToFile({name}, bytes.data());
        return {name};
    }

    int frames = 0;
};

TEST_F(PaintTest, AStillScreenPaintsNothingAndSetsNoTimer)
{
    Rect& rect = root.addRect({50, 50}, {10, 10}, RED);
    // The transition runs from 1000 ms to 1160 ms, so the first wait ends inside the delay and the
    // second well after the end.
    rect.transitionTo({.time = 160ms, .delay = 1s, .x = 200});
    wait(900ms);
    EXPECT_EQ(frames, 1) << "a delay needs no frames";

    wait(1s);
    // The first frame plus ten for the 160 ms of movement, which makes one frame for every 16 ms.
    EXPECT_EQ(frames, 11);
    EXPECT_FALSE(clock.nextDue());
    rect.setX(200);
    EXPECT_FALSE(clock.nextDue()) << "setting a value to what it is changes nothing";
}

TEST_F(PaintTest, RepaintingTheChangesGivesWhatRepaintingEverythingGives)
{
    // The fixed seed gives the same changes on every run, so the step number in a failure message
    // is enough to find the change again.
    std::mt19937 random(7);
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    Group& anchored = root.addGroup({160, 280});
    anchored.setAnchorChildren(true);
    // Covers plain, anchored, clipping and nested parents, as `insert` may move an object from one
    // kind to another.
    Group* parents[] = {&root, &anchored, &root.add<Container>(QSizeF(400, 400)), &anchored.addGroup({20, 20})};
    const File picture = writePicture(u"p.png"_qs, PIXEL_RED, qRgb(0, 0, 255));
    // Nothing is erased from this list, so a removed object can be picked again and put back by
    // `insert`.
    std::vector<Ref<DisplayObject>> objects;

    for (int step = 0; step < 200; ++step) {
        Group& parent = *parents[upTo(4)];
        // Sevenths put most edges between pixels, where a repainted area that is rounded too
        // tightly would leave traces.
        const QPointF point(upTo(2000) / 7.0, upTo(2000) / 7.0);
        DisplayObject* victim = objects.empty() ? nullptr : objects[upTo(static_cast<int>(objects.size()))].get();
        const std::function<void()> changes[] = {
            [&] {
                objects.emplace_back(parent.addRect(point, {40, 30}, RED));
            },
            [&] { objects.emplace_back(parent.addImage(point, picture, QSizeF(33, 33))); },
            [&] { objects.emplace_back(parent.addText(point, u"Йод\nщи"_qs, {.size = 20})); },
            [&] { victim->setPosition(point); },
            [&] { victim->setVisible(!victim->isVisible()); },
            [&] { victim->toBack(); },
            [&] { parent.insert(*victim); },
            [&] { victim->removeSelf(); },
        };
        // Only the chosen change runs. The first three add an object and need no victim; the other
        // five dereference it, so they are left out while there are no objects.
        changes[upTo(victim ? 8 : 3)]();

        display.render();
        // The copy must be taken before the next render, which paints the frame anew.
        const QImage partial = display.frame().copy();
        // Setting the background is what makes the second render paint everything, which gives the
        // picture to compare with.
        display.setBackground(BLACK);
        display.render();
        ASSERT_TRUE(partial == display.frame()) << "step " << step;
    }
}

TEST_F(PaintTest, AGroupIsAnchoredByItsBoxAlsoOutsideIt)
{
    Group& group = root.addGroup({100, 100});
    group.addRect({30, 30, TOP_LEFT}, {40, 20});
    EXPECT_EQ(group.contentBounds(), QRectF(130, 130, 40, 20));

    group.setAnchorChildren(true);
    group.setAnchor({2, 0.5});
    group.setScale(2);
    // The box is 40 by 20, doubled to 80 by 40. The anchor puts its left edge at 100 - 2 * 80 =
    // -60 and its top at 100 - 0.5 * 40 = 80; the child's own offset of 30 no longer counts.
    EXPECT_EQ(group.contentBounds(), QRectF(-60, 80, 80, 40));
}

TEST_F(PaintTest, PicturesAreTintedFilteredMaskedAndCaptured)
{
    const File halves = writePicture(u"halves.png"_qs, qRgb(255, 255, 255), PIXEL_BLACK);
    Image& tinted = root.addImage({50, 50}, halves);
    tinted.setFillColor(RED);
    // The picture covers 0 to 100, so x = 20 lies in its white half, which takes on the tint in
    // full.
    EXPECT_EQ(colorAt({20, 50}), PIXEL_RED);

    root.add<Image>(tinted.capture()).setPosition({250, 50});
    EXPECT_EQ(colorAt({220, 50}), PIXEL_RED);

    root.addImage({50, 200}, halves).setFilter(Duotone{.dark = RED, .light = BLACK});
    // x = 80 lies in the black half, and the filter turns black into its `dark` colour.
    EXPECT_EQ(colorAt({80, 200}), PIXEL_RED);

    // The rectangle spans x from 10 to 310, but the mask keeps its own width of 100 and covers
    // only 110 to 210. So 140 falls on its white half, 180 on its black half and 290 outside it.
    root.addRect({160, 400}, {300, 80}, RED).setMask(halves);
    EXPECT_EQ(colorAt({140, 400}), PIXEL_RED);
    EXPECT_EQ(colorAt({180, 400}), PIXEL_BLACK);
    EXPECT_EQ(colorAt({290, 400}), PIXEL_RED) << "beyond the mask its corner holds";
}

TEST_F(PaintTest, AMissingOrBrokenPictureDrawsNothingAndLogsOneLine)
{
    const File cut = writePicture(u"cut.png"_qs, PIXEL_RED, PIXEL_RED);
    // The first 70 bytes keep the PNG signature but break off before the picture is complete.
    files.saveToFile(cut, files.readFile(cut).first(70));
    // Static, because a message handler is a plain function pointer and its lambda can capture
    // nothing.
    static int lines = 0;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { lines += line.contains(u".png"); });

    // Five images name only three different files, hence three lines: a file that failed once is
    // not reported again.
    for (const File& file : {cut, cut, File{u"none.png"_qs}, File{u"none.png"_qs}, File{u"../out.png"_qs}})
        root.addImage({50, 50}, file, QSizeF(60, 60));
    EXPECT_EQ(colorAt({50, 50}), PIXEL_BLACK);
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines, 3);
}

TEST_F(PaintTest, ACachedGroupShowsChangesWhileItMovesAndIsSharpAtRest)
{
    Group& grid = root.addGroup();
    grid.cacheWhileMoving();
    grid.addRect({0, 0, TOP_LEFT}, {2000, 2000}, BLACK);
    Rect& cell = grid.addRect({0, 0, TOP_LEFT}, {50, 50});
    display.render();

    grid.setX(10);
    cell.setFillColor(RED);
    // The cell was recoloured after the group began to move, so a cached picture that is merely
    // shifted would still show the old colour.
    EXPECT_EQ(colorAt({30, 30}), PIXEL_RED);
    wait(1s);
    // At rest the cell spans exactly 10 to 60: 59.5 is still red and 60 already black. A blurred
    // or misplaced cached picture would miss one of the two.
    EXPECT_EQ(colorAt({59.5, 30}), PIXEL_RED);
    EXPECT_EQ(colorAt({60, 30}), PIXEL_BLACK);
}

TEST_F(PaintTest, ACachedGroupTooLargeForOnePictureSlidesAsSharpAsAPlainOne)
{
    // Builds the same scene and slides it in the same steps, with the group cached or plain, and
    // returns the frames. Clearing the root first gives both runs the same start.
    const auto slide = [&](bool isCached) {
        root.clear();
        Group& grid = root.addGroup();
        // `top` holds what lies over the cells. A cached group hands out a group for this; the
        // plain run makes its own.
        Group& top = isCached ? grid.cacheWhileMoving() : root.addGroup();
        std::vector<Rect*> cells;
        for (int i = 0; i < 1600; ++i) {
            const auto [row, column] = std::div(i, 40);
            cells.push_back(&grid.addRect({column * 50.0, row * 50.0}, {45, 45}, {row / 40.0, column / 40.0, 1}));
        }
        // Moved into the grid only after the cells, so that it lies in front of them and slides
        // along, as in the cached run.
        if (!isCached)
            grid.insert(top);
        top.addRect({200, 200}, {70, 70}, RED);
        display.render();

        std::vector<QImage> frames;
        // Small steps first, then a jump of 900 that brings other cells into view, and one most of
        // the way back.
        for (const QPointF step : {QPointF(-30, -7), {-5, 0}, {12, 3}, {0, -900}, {9, 880}}) {
            grid.setPosition(grid.position() + step);
            // Each step recolours another cell, 82 to 86, which are columns 2 to 6 of row 2. The
            // cache must take in these changes in the middle of the slide.
            cells.at(82 + frames.size())->setFillColor(RED);
            display.render();
            // Without the lowest bits, which depend on how a fill is clipped.
            frames.push_back(display.frame().convertToFormat(QImage::Format_RGB444));
        }
        return frames;
    };
    EXPECT_TRUE(slide(true) == slide(false));
}

TEST_F(PaintTest, TransitionsEaseLoopAndCancel)
{
    Rect& rect = root.addRect({}, {10, 10});
    rect.transitionTo({.time = 320ms, .easing = Easing::ContinuousLoop, .iterations = FOREVER, .x = 100});
    rect.transitionFrom({.time = 640ms, .easing = Easing::InQuad, .y = 100});
    // `transitionFrom` jumps to its start value at once and then runs back to the value the object
    // had, here 0.
    EXPECT_EQ(rect.y(), 100);
    wait(160ms);
    // Half of the looping time reaches the far end; the whole of it leads back to 0.
    EXPECT_EQ(rect.x(), 100);
    wait(160ms);
    // After half its time, InQuad has covered 0.5 * 0.5 = 0.25 of the way from 100 to 0, which
    // leaves y at 75.
    EXPECT_EQ(rect.position(), QPointF(0, 75));

    rect.cancelTransitions();
    bool isComplete = false;
    rect.transitionTo({.time = 0ms, .alpha = 0.5, .onComplete = [&] { isComplete = true; }});
    EXPECT_EQ(rect.alpha(), 0.5);
    // Even with no time to run, the value is set at once but the callback comes later, not from
    // within the call that starts it.
    EXPECT_FALSE(isComplete);
    wait(1s);
    EXPECT_TRUE(isComplete);
    // Cancelling leaves the object where it stood, and the endless loop does not start again.
    EXPECT_EQ(rect.position(), QPointF(0, 75));
}

} // namespace
} // namespace kormela::ui
