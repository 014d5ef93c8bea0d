// The fonts and the sizes that all eleven screens share.
#pragma once

#include "forms/Style.h"
#include "forms/Units.h"

namespace quiz {

// At 96 dots per inch, 14.25 points make a whole 19 pixels (14.25 * 96 / 72). The captions are in
// Russian, hence the Cyrillic character set.
inline constexpr forms::Font TextFont{.Face = "Times New Roman",
                                      .Points = 14.25,
                                      .Weight = forms::FontWeight::Regular,
                                      .Characters = forms::CharacterSet::Cyrillic};

inline constexpr forms::Font MarkFont{.Face = "Times New Roman",
                                      .Points = 20.25,
                                      .Weight = forms::FontWeight::Bold,
                                      .Characters = forms::CharacterSet::Cyrillic};

inline constexpr forms::TwipsSize CommandSize{1215, 495};
inline constexpr forms::TwipsSize MarkSize{735, 495};
// At 15 twips to the pixel this is 17 by 17 pixels. OptionsLieOnThePicture uses it too, so a
// larger size can stop the build.
inline constexpr forms::TwipsSize OptionSize{255, 255};

}  // namespace quiz
