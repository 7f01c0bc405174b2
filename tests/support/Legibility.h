#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

/// Measures how well a caption reads on a greyed button.
namespace Legibility {

/// The contrast ratio of two colours, as accessibility guidelines count it: from 1 to 21.
double Contrast(Color first, Color second);
/// The average colour of the opaque part of a widget's picture as the disabled look draws it.
Color GreyedFace(const Object& face);
/// The lesser of two contrasts: the caption's letters against their edge, and the edge against the
/// greyed face. Either one is enough to read the letters by, as long as the letters make it out.
/// A caption shown disabled is taken in its own greyed colours, or else in the disabled look.
double OnGreyedFace(const Label& caption, const Object& face);

} // namespace Legibility
