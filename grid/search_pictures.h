#pragma once
// The search dialog's 22 x 22 pictures, from an enabled and a disabled picture list: 0 previous,
// 1 next, 2 search.
#include <QIcon>

enum class SearchPicture { Previous = 0, Next = 1, Search = 2 };

inline constexpr int kSearchPictureSize = 22;

// The picture from both lists, as a button shows it enabled and disabled.
QIcon searchIcon(SearchPicture picture);
