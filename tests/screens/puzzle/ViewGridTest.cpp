/*
 * Draws a small puzzle on a test stage and checks the grid by its pixels, texts, images and cell
 * bounds. `show` builds the model from files and puts a fresh view on the stage with the options
 * under test; `enter` then changes model and view together. Positions are given in cell sizes,
 * with cell 1, 1 starting at point 1, 1, and `at` turns them into screen points for both taps and
 * colour readings.
 */
#include "screens/puzzle/grid/ViewGrid.h"

#include "fixtures/TestStage.h"
#include "kit/zoom/ZoomGridBordersController.h"
#include "model/puzzle/GridCreator.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/ParserDataJson.h"
#include "support/TestPuzzle.h"

#include <QColor>

#include <gtest/gtest.h>

namespace kormela::puzzle {
namespace {

using enum STATE_CELL;
constexpr double S = SCANWORD_CELL_SIZE;
const File FOLDER{u"puzzle/"_qs};

// Colour parts from 0 to 1 are rounded to eight bits, so they can be compared exactly with a pixel
// read from the stage.
QRgb rgb(Color color)
{
    return qRgb(qRound(color.red * 255), qRound(color.green * 255), qRound(color.blue * 255));
}

/// On `smallPuzzle`, whose cell 2, 2 offers "К" above and the wrong letter below.
struct ViewGridTest : testing::Test, TestStage {
    void show(const ViewGrid::Options& options)
    {
        // The old view must leave the stage before the `GridData` it was built from is replaced
        // below.
        root.clear();
        writePuzzle(files, FOLDER);
        const CellBuilders& builders = options.typeScanword == Edition::Bivoro ? BIVORO_CELLS : PLAIN_CELLS;
        data = std::make_unique<GridData>(GridCreator::create(ParserDataJson::parse(files, FOLDER).entries, builders));
        const auto onTouch = [this](const cells::CellTouch& event) {
            if (event.letter)
                offered << *event.letter;
            return false;
        };
        view = &root.add<ViewGrid>(*data, onTouch, options);
        ZoomGridBordersController::activateZoom(zoom, *view, {}, {CONTENT_WIDTH, CONTENT_HEIGHT});
    }
    void enter(int x, int y, const QString& letter)
    {
        // The model comes first, so the view updates a cell whose letter is already stored.
        data->getLetter(x, y)->setUserChar(letter);
        view->setTextCell(x, y, letter);
    }
    /// In cell sizes.
    QPointF at(double x, double y) const { return view->localToContent({x * S, y * S}); }
    // The first point lies in the lower half of cell 2, 2 and the second in the upper half. Both
    // are close to the sides, away from the middle of the cell.
    std::pair<QRgb, QRgb> halves() { return {colorAt(at(2.1, 2.6)), colorAt(at(2.9, 2.4))}; }
    Color inkOf(const QString& shown)
    {
        // Doubles as the mark for "nothing found yet": only the first matching text sets the
        // colour, and a text that is not on screen gives `TRANSPARENT`.
        Color ink = TRANSPARENT;
        display.forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
            if (const auto* text = dynamic_cast<const ui::Text*>(&object);
                text && text->text() == shown && ink == TRANSPARENT)
                ink = text->style().color;
        });
        return ink;
    }

    const QRgb white = rgb(WHITE);
    const QRgb dark = rgb(SCANWORD_LOCKED_CELL_COLOR);
    std::unique_ptr<GridData> data;
    ViewGrid* view = nullptr;
    Zoom zoom{10};
    QStringList offered;
};

TEST_F(ViewGridTest, ATwoLetterCellAlternatesItsHalvesUntilItIsRevealed)
{
    show({.typeScanword = Edition::Bivoro, .isDrawArrows = false});
    EXPECT_EQ(halves(), std::pair(white, white));
    // Each pair is the lower half, then the upper. Choosing "К", the upper letter, darkens the
    // lower half, and the next tap at the same point offers the other letter.
    for (const auto& expected : {std::pair(dark, white), {white, dark}, {dark, white}}) {
        tap(at(2.8, 2.8));
        enter(2, 2, offered.back());
        EXPECT_EQ(halves(), expected);
    }
    EXPECT_EQ(offered, (QStringList{u"К"_qs, WRONG_LETTER, u"К"_qs}));

    // Erasing the letter keeps the halves as the last choice left them.
    enter(2, 2, {});
    view->changeStateCell(2, 2, ACTIVE);
    EXPECT_EQ(halves(), std::pair(dark, white));

    const std::size_t textsBefore = texts().size();
    // A revealed cell is dark throughout and loses one text, since the rejected letter is no
    // longer drawn.
    data->getLetter(2, 2)->setLock(true);
    view->setTextCell(2, 2, u"К"_qs);
    view->changeStateCell(2, 2, LOCK_AND_SELECT);
    EXPECT_EQ(halves(), std::pair(dark, dark));
    EXPECT_EQ(texts().size(), textsBefore - 1);
}

TEST_F(ViewGridTest, PlainAndKeywordLettersAreColouredByStateAndStayReadable)
{
    const struct {
        Edition edition;
        STATE_CELL state;
        Color fill;
        Color ink;
    } cases[] = {
        {Edition::Plain, SELECT, SCANWORD_HIGHLIGHT_CELL_COLOR, BLACK},
        {Edition::Plain, ACTIVE, SCANWORD_CURSOR_CELL_COLOR, BLACK},
        {Edition::Plain, LOCK_AND_ACTIVE, SCANWORD_LOCKED_CELL_COLOR, WHITE},
        {Edition::Keyword, SELECT, WHITE, BLACK},
        {Edition::Keyword, ACTIVE, SCANWORD_CURSOR_CELL_COLOR, BLACK},
        {Edition::Keyword, LOCK, SCANWORD_LOCKED_CELL_COLOR, WHITE},
        {Edition::Keyword, LOCK_AND_SELECT, WHITE, BLACK},
    };
    // White ink goes with the dark locked fill only. In the keyword edition selecting a locked
    // cell turns it white, so its ink has to become black.
    for (const auto& [edition, state, fill, ink] : cases) {
        show({.typeScanword = edition});
        enter(2, 2, u"Ж"_qs);
        view->changeStateCell(2, 2, state);
        EXPECT_EQ(view->getCell(2, 2)->getView().fillColor(), fill) << static_cast<int>(state);
        EXPECT_EQ(inkOf(u"Ж"_qs), ink) << static_cast<int>(state);
    }
}

TEST_F(ViewGridTest, APlainClueGrowsAwayFromItsAnswerWithoutShiftingTheGrid)
{
    show({});
    const ui::Rect& clue = view->getCell(2, 1)->getView();
    const QRectF before = clue.bounds();
    const QPointF corner = at(1, 1);
    view->changeStateCell(2, 1, SELECT);
    EXPECT_EQ(clue.bounds(), before);

    view->setEnlargeQuestion(true);
    view->changeStateCell(2, 1, SELECT);
    // The clue grows by 0.3 of a cell both ways: 0.15 to each side and 0.3 upwards. Its lower edge
    // stays put, because the answer starts below it.
    EXPECT_EQ(clue.bounds(), before.adjusted(-0.15 * S, -0.3 * S, 0.15 * S, 0));
    EXPECT_EQ(at(1, 1), corner);

    view->changeStateCell(2, 1, LOCK);
    EXPECT_EQ(clue.bounds(), before);
    EXPECT_EQ(inkOf(data->getCell(2, 1)->asQuestion()->getQuestionText()), WHITE);
}

TEST_F(ViewGridTest, DrawsTheArrowsAskedForAndABlockForAMissingPicture)
{
    // The counts 4, 1 and 0 mean three arrows for text clues and one for the picture clue. The
    // missing picture itself adds no image.
    for (const auto& [ofTexts, ofPictures, count] :
         {std::tuple(true, true, 4U), {false, true, 1U}, {false, false, 0U}}) {
        show({.isDrawArrows = ofTexts, .isDrawImageArrows = ofPictures});
        EXPECT_EQ(images().size(), count);
    }
    view->changeStateCell(4, 1, CLEAR);
    EXPECT_EQ(colorAt(at(4.5, 1.5)), rgb(SCANWORD_QUESTION_CELL_COLOR));
}

TEST_F(ViewGridTest, KeepsOneBorderAndIgnoresPositionsWithoutACell)
{
    show({.typeScanword = Edition::Bivoro});
    const QRgb red = rgb(SCANWORD_HIGHLIGHT_STROKE_COLOR);
    view->highlightAnswerBorder(2, 2, 4, 2);
    EXPECT_EQ(colorAt(at(3.5, 2)), red);
    view->highlightAnswerBorder(2, 4, 5, 4);
    // This range reaches outside the grid, so the border drawn just before must survive it. The
    // calls that follow name positions without a cell and must change nothing either.
    view->highlightAnswerBorder(1, 1, 9, 9);
    view->changeStateCell(1, 1, LOCK);
    view->setTextCell(0, 7, u"А"_qs);
    view->moveGrid(3, 3, zoom);
    wait(1s);
    EXPECT_NE(colorAt(at(3.5, 2)), red);
    EXPECT_EQ(colorAt(at(3.5, 4)), red);
    EXPECT_EQ(view->anchor(), ui::CENTER);
}

TEST_F(ViewGridTest, BringsACellToTheMiddleAsFarAsTheMarginsAllow)
{
    show({});
    // Zooming in first gives the grid room to move; 270 ms is enough for the move to end.
    turnWheel(at(2.5, 2.5), 100);
    view->moveGrid(3, 2, zoom);
    wait(270ms);
    EXPECT_EQ(at(3.5, 2.5), ScreenGeometry::center);

    view->moveGrid(5, 4, zoom);
    wait(270ms);
    // The last cell cannot reach the middle. The grid stops when its far corner, one cell beyond
    // 5, 4, meets the corner of the screen.
    EXPECT_EQ(at(6, 5), display.screen().rect().bottomRight());
}

} // namespace
} // namespace kormela::puzzle
