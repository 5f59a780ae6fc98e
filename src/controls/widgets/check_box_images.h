#pragma once
// The check marks of list rows, drawn by the style: an unchecked and a checked box, each
// on white, of the style's indicator size.
#include <QPixmap>

#include <vector>

using TImageList = std::vector<QPixmap>;

// Leaves exactly two images: unchecked first, then checked.
void FillCheckBoxImageList(TImageList& images);
