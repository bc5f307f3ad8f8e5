/*
 * Computes a panel's height after a drag, capped by the client height and snapped to a minimum.
 */
#include "splitter_rule.h"

#include <algorithm>

namespace vocedit {

int draggedPanelHeight(int startHeight, int travel, int clientHeight)
{
    // A drag of 85 + 500 in a client height of 340 gives min(585, 237) = 237.
    const int height = std::min(startHeight + travel, clientHeight - kSplitterHeight - kSplitterMinSize);
    return height <= kSplitterMinSize ? kTopPanelMinHeight : height;
}

} // namespace vocedit
