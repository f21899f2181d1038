/// A scrolling grid of puzzle tiles that fetches their covers and, after a long press, offers to delete puzzles.
#pragma once

#include "engine/widgets/ScrollView.h"
#include "screens/catalogue/tiles/Tile.h"

#include <functional>
#include <optional>
#include <vector>

namespace kormela {
class Device;
class FileSystem;
} // namespace kormela

namespace kormela::catalogue {

class QueueDownload;

/// Any phase of a touch on the list itself, or the end of a tap on a puzzle tile.
struct ListTouchEvent {
    ui::TouchEvent touch;
    /// Only for a tap on a tile.
    std::optional<TileAction> type;
    int scanwordId = 0;
};

class TileList : public ui::ScrollView {
public:
    struct Collaborators {
        const Device& device;
        FileSystem& files;
        QueueDownload& covers;
    };

    struct Options {
        std::function<void(const ListTouchEvent&)> listener;
        IScanwordItemCreator scanwordCreator;
        /// May be empty.
        ICommingSoonCreator comingSoonCreator;
        int countCols = 0;
        double tileMarginBottom = 0;
        QRectF frame;
        bool hideBackground = false;
        Color backgroundColor = WHITE;
    };

    /// An empty list gets its coming-soon tile first.
    void addScanwords(const std::vector<AdapterScanwordItem>& items);
    /// Keeps the scroll position, so that a list that is filled again shows the same place.
    void clean();
    /// Whether the list has the height that it last gave itself.
    bool isUpdateView() const { return scrollHeight() == heightAfterUpdate_; }
    bool isEmpty() const { return tileList_.empty(); }

    void setSeriesIsDownload(int seriesId);
    void deleteScanword(int id);
    void showDeleteButtons();
    /// Also leaves the delete mode.
    void hideDeleteButtons();

    virtual void showCommingSoon();
    bool isShowCommingSoon() const;
    const std::vector<PuzzleTile*>& getScanwordItems() const { return puzzleTiles_; }
    double getTileSize() const;
    /// The top-left corner of the next free cell.
    QPointF getNewCoord() const;

protected:
    /// Raises `Error` when a required option is missing.
    TileList(ui::Stage& stage, const Collaborators& collaborators, Options options, QPointF padding);

    /// Makes the list scroll as far as its last tile.
    void fitScrollHeight();
    /// The player has held a finger still.
    virtual void onLongPress() { showDeleteButtons(); }

private:
    QRectF nextCell() const;
    void addPuzzleTile(const AdapterScanwordItem& item);
    void loadCover(PuzzleTile& tile, const AdapterScanwordItem& item);
    void onListTouch(const ui::TouchEvent& event);
    void onTileTouch(int id, TileAction action, const ui::TouchEvent& event);
    void watchLongPress(const ui::TouchEvent& event);
    bool isDrag(const ui::TouchEvent& event) const;

    Collaborators with_;
    Options options_;
    QPointF padding_;
    ui::Group& scanwordGroup_;
    /// In the order of their places.
    std::vector<Tile*> tileList_;
    std::vector<PuzzleTile*> puzzleTiles_;
    double heightAfterUpdate_;
    bool deleteMode_ = false;
    Handle timerLongTap_;
};

} // namespace kormela::catalogue
