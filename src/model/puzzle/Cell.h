/// What every occupied position of a puzzle grid has: a place, a span and a lock.
#pragma once

namespace kormela {

class Letter;
class Question;

/// How a cell is to be shown. The grid manager reports it; cells do not store it.
enum class STATE_CELL { CLEAR = 1, SELECT, ACTIVE, LOCK, LOCK_AND_SELECT, LOCK_AND_ACTIVE };

enum class TYPE_CELL { cell, letter, question };

/// Columns and rows are counted from 1, from the top left corner.
class Cell {
public:
    Cell(int x, int y, int width, int height) : x_(x), y_(y), width_(width), height_(height) {}
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    int getX() const { return x_; }
    int getY() const { return y_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

    /// A locked letter is revealed; a locked clue is solved.
    bool isLock() const { return lock_; }
    virtual void setLock(bool flag) { lock_ = flag; }

    virtual TYPE_CELL getType() const { return TYPE_CELL::cell; }
    // Null for a cell of another type.
    Letter* asLetter();
    const Letter* asLetter() const;
    Question* asQuestion();
    const Question* asQuestion() const;

private:
    int x_;
    int y_;
    int width_;
    int height_;
    bool lock_ = false;
};

} // namespace kormela
