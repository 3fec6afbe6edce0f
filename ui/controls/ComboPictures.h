// The two pictures of a pop-up cell's arrow, read from the built-in resources at the first call
// and kept. A picture that cannot be read comes back empty (null), and pop-up cells then show
// no arrow.
#pragma once

#include <QPixmap>

const QPixmap& picMacCombo();
const QPixmap& picWinCombo();
