#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

/// Measures how well a caption reads on a greyed button.
namespace Legibility {

/// The colours that a widget is drawn in, as its control shows it.
struct Inks {
    /// What it lays over its picture, under alpha groups that leave the given share of it.
    Color tint;
    /// A caption's letters, at the middle of their height, and their edge.
    Color letters;
    Color edge;
};
/// While its control is shown unavailable, a widget is drawn in the disabled look, and a caption
/// in its own greyed colours if it has them.
Inks InksOf(const Widget& widget, float alpha = 1);

/// The contrast ratio of two colours, as accessibility guidelines count it: from 1 to 21.
double Contrast(Color first, Color second);
/// The average colour of the opaque part of a widget's picture as the disabled look draws it.
Color GreyedFace(const Object& face);
/// The lesser of two contrasts: the caption's letters against their edge, and the edge against the
/// greyed face. Either one is enough to read the letters by, as long as the letters make it out.
/// A caption shown disabled is taken in its own greyed colours, or else in the disabled look; one
/// without an edge, its letters against the face.
double OnGreyedFace(const Label& caption, const Object& face);

/// A caption of a control that takes no tap, and how well it reads on the picture under it.
struct Caption {
    std::string path;
    std::string text;
    double contrast;
};
/// Every caption shown on a control of the screen that takes no tap, each measured on the nearest
/// picture of its control under it. One that lies on no picture of its control is left out.
std::vector<Caption> GreyedCaptions();
/// Those of them that read at a contrast below 3, each with its figure; empty when none does.
std::string FaintCaptions();

} // namespace Legibility
