/// What a tile list needs of its tiles and of the factories that make them.
#pragma once

#include "engine/Touch.h"
#include "engine/display/Group.h"
#include "model/catalogue/AdapterScanwordItem.h"

#include <functional>
#include <optional>

namespace kormela::catalogue {

enum class TileType { Scanword, ComingSoon };
/// What a touch on a tile asks for.
enum class TileAction { Tile, Delete, Comment };

/// Its origin is the top-left corner of its cell.
class Tile : public ui::Group {
public:
    /// A tile is this much smaller than its cell, which makes the gaps.
    static constexpr double INSET = 8;

    Tile(ui::Stage& stage, const QRectF& cell) : Group(stage), face_({}, cell.size() - QSizeF(INSET, INSET))
    {
        setPosition(cell.topLeft());
    }

    virtual TileType getType() const = 0;
    virtual std::optional<int> getSeries() const = 0;
    /// The rounded rectangle, in the tile's own coordinates.
    const QRectF& face() const { return face_; }

private:
    QRectF face_;
};

class PuzzleTile : public Tile {
public:
    struct Options {
        QRectF cell;
        const AdapterScanwordItem& data;
        /// Gets every phase of the touches that begin on the tile.
        std::function<void(TileAction, const ui::TouchEvent&)> listener;
    };

    PuzzleTile(ui::Stage& stage, const Options& options)
        : Tile(stage, options.cell), id_(options.data.getId()), seriesId_(options.data.getSeries())
    {}

    int id() const { return id_; }
    TileType getType() const final { return TileType::Scanword; }
    std::optional<int> getSeries() const final { return seriesId_; }

    /// The placeholder stands in for nothing, and for a file that is no picture.
    virtual void setCover(const std::optional<File>& cover = {}) = 0;
    /// Whether the puzzle is shown as being on the device.
    virtual bool isDownload() const = 0;
    virtual void isDownload(bool isOnDevice) = 0;
    virtual void showDeleteButton() = 0;
    virtual void hideDeleteButton() = 0;

private:
    int id_;
    int seriesId_;
};

using IScanwordItemCreator = std::function<PuzzleTile&(ui::Group& parent, const PuzzleTile::Options&)>;
using ICommingSoonCreator = std::function<Tile&(ui::Group& parent, const QRectF& cell)>;

} // namespace kormela::catalogue
