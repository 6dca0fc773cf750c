#include "model/grid_line.h"

#include <algorithm>
#include <utility>

#include "model/text_grid.h"

namespace apx {

namespace {
// An empty item still takes its position, as a single blank.
std::string_view StoredForm(std::string_view text) { return text.empty() ? std::string_view(" ") : text; }
}  // namespace

int32_t GridLine::Count() const { return kind_ == LineKind::Row ? grid_.ColCount() : grid_.RowCount(); }

std::string_view GridLine::Item(int32_t k) const {
    return kind_ == LineKind::Row ? grid_.Cell(k, index_) : grid_.Cell(index_, k);
}

void GridLine::Clear() {
    ClearQuietly();
    grid_.ReportCellsChanged();
}

int32_t GridLine::Add(std::string_view text) {
    const int32_t count = Count();
    for (int32_t k = 0; k < count; ++k) {
        if (Item(k).empty()) {
            WriteItemQuietly(k, StoredForm(text));
            grid_.ReportCellsChanged();
            return k;
        }
    }
    return -1;
}

void GridLine::Replace(const std::vector<std::string>& texts) {
    const size_t count = std::min(texts.size(), static_cast<size_t>(Count()));
    PackedTexts packed;
    size_t bytes = 0;
    for (size_t k = 0; k < count; ++k) bytes += std::max<size_t>(texts[k].size(), 1);
    packed.Reserve(count, bytes);
    for (size_t k = 0; k < count; ++k) packed.Add(texts[k]);
    Replace(std::move(packed));
}

// After the clear every position within the count is empty, so the k-th text
// lands in position k: no need to search for the first empty one each time.
void GridLine::Replace(PackedTexts&& texts) {
    const auto count = static_cast<size_t>(Count());
    if (kind_ == LineKind::Row) {
        grid_.AssignRowQuietly(index_, std::move(texts), count);
    } else {
        ClearQuietly();
        for (size_t k = 0; k < texts.Count() && k < count; ++k) WriteItemQuietly(static_cast<int32_t>(k), texts.Item(k));
    }
    grid_.ReportCellsChanged();
}

void GridLine::ClearQuietly() {
    if (kind_ == LineKind::Row) {
        grid_.ClearRowQuietly(index_);
        return;
    }
    for (int32_t k = Count() - 1; k >= 0; --k) grid_.WriteQuietly(index_, k, {});
}

void GridLine::WriteItemQuietly(int32_t k, std::string_view text) {
    if (kind_ == LineKind::Row)
        grid_.WriteQuietly(k, index_, text);
    else
        grid_.WriteQuietly(index_, k, text);
}

}  // namespace apx
