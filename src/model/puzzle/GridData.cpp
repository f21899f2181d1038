/*
 * Owns the cells in one flat array, row by row, next to indexes of plain pointers into it: clues
 * in reading order, clues by id and letters by right character. Replacing a cell after wiring
 * would leave those pointers dangling. Progress lives in the cells themselves, as locks and
 * entered letters, and the counts, the search for the nearest clue and the dump read it from
 * there.
 */
#include "model/puzzle/GridData.h"

#include "base/Json.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"

#include <QJsonArray>

#include <algorithm>
#include <utility>

namespace kormela {
namespace {

// The square orders distances just as the root would and stays in whole numbers. The span of a
// cell does not count.
int squaredDistance(const Cell& from, const Cell& to)
{
    const int across = to.getX() - from.getX();
    const int down = to.getY() - from.getY();
    return across * across + down * down;
}

} // namespace

GridData::GridData(int cols, int rows) : cols_(cols), rows_(rows), grid_(static_cast<std::size_t>(cols) * rows) {}

std::size_t GridData::indexOf(int x, int y) const
{
    // With 10 columns, column 3 of row 2 gives 1 * 10 + 2 = 12. There is no range check: column 11
    // of row 1 would land on the first cell of row 2, so `getCell` tests the bounds first.
    return static_cast<std::size_t>(y - 1) * cols_ + (x - 1);
}

Cell* GridData::getCell(int x, int y) const
{
    const bool isInside = x >= 1 && x <= cols_ && y >= 1 && y <= rows_;
    return isInside ? grid_[indexOf(x, y)].get() : nullptr;
}

Letter* GridData::getLetter(int x, int y) const
{
    Cell* cell = getCell(x, y);
    return cell ? cell->asLetter() : nullptr;
}

std::vector<Cell*> GridData::getCellsIterator() const
{
    std::vector<Cell*> cells;
    for (const auto& cell : grid_)
        if (cell)
            cells.push_back(cell.get());
    return cells;
}

int GridData::getAnswerCount() const
{
    return static_cast<int>(std::ranges::count_if(questionList_, &Question::isLock));
}

Question* GridData::getNearQuestion(const Cell& cell) const
{
    Question* nearest = nullptr;
    for (Question* question : questionList_)
        if (!question->isLock() && (!nearest || squaredDistance(cell, *question) < squaredDistance(cell, *nearest)))
            nearest = question;
    return nearest;
}

void GridData::fixLockQuestions()
{
    // Works in both directions: a clue marked solved becomes open again if one of its letters is
    // not revealed.
    for (Question* question : questionList_)
        question->setLock(question->getFirstUnlockLetter() == nullptr);
}

const GridData::LetterGroup& GridData::getGroup(const QString& letter) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const LetterGroup none;
    const auto found = indexLetters_.find(letter);
    return found == indexLetters_.end() ? none : found->second;
}

void GridData::setAlphabet(Alphabet alphabet)
{
    alphabet_ = std::move(alphabet);
    usedAlphabet_.clear();
    for (auto& [letter, number] : foundAlphabet_)
        number = numberOf(alphabet_, letter);
    // Letters without a number are dropped for good, so a later call with a fuller alphabet does
    // not bring them back.
    std::erase_if(foundAlphabet_, [](const auto& found) { return !found.second; });
    for (Cell* cell : getCellsIterator())
        if (Letter* letter = cell->asLetter())
            letter->setIndexChar(numberOf(alphabet_, letter->getRightChar()));
}

Alphabet GridData::getRevealedAlphabet() const
{
    Alphabet revealed;
    for (const auto& [letter, use] : usedAlphabet_)
        if (const auto number = numberOf(alphabet_, letter); number && use == LetterUse::Revealed)
            revealed.emplace(letter, *number);
    return revealed;
}

QString GridData::getDump() const
{
    QJsonArray dump;
    for (const Cell* cell : getCellsIterator()) {
        const Letter* letter = cell->asLetter();
        // Untouched cells are left out. A revealed letter gives [3, 2, true, "А"], a solved clue
        // only [1, 2, true].
        if (!cell->isLock() && (!letter || letter->getUserChar().isEmpty()))
            continue;
        QJsonArray element{cell->getX(), cell->getY(), cell->isLock()};
        if (letter)
            element.append(letter->getUserChar());
        dump.append(element);
    }
    return QString::fromUtf8(json::encode(dump));
}

void GridData::loadDump(const QString& text)
{
    for (const auto& value : json::decode(text.toUtf8()).toArray()) {
        const QJsonArray element = value.toArray();
        Cell* cell = getCell(element.at(0).toInt(), element.at(1).toInt());
        // Also catches malformed elements: missing coordinates read as 0, and no cell lies there.
        // Cells that the dump does not list keep their state.
        if (!cell)
            continue;
        cell->setLock(element.at(2).toBool());
        if (Letter* letter = cell->asLetter(); letter && element.at(3).isString())
            letter->setUserChar(element.at(3).toString());
    }
}

} // namespace kormela
