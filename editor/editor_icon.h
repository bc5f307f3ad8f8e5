#pragma once
// The editor's icon, 32 x 32 in sixteen colours: stacked cyan and blue bars with four blue
// arrows pointing down onto a red, yellow and magenta base, beside a grey column.

#include <QIcon>

namespace vocedit {

QIcon editorIcon();

} // namespace vocedit
