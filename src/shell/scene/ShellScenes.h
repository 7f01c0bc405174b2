#pragma once

#include "engine/ui/Builder.h"

namespace Lumbra {

void BuildTitleScene(Builder scene);
void BuildLoginScene(Builder scene);
void BuildWebviewScene(Builder scene);
void BuildHostSelectorScene(Builder scene);

void BuildCommonAlert(Builder dialog);
void BuildSoundAlert(Builder dialog);
void BuildWindowAlert(Builder dialog);

/// A canvas with the title's landscape on it, dimmed and without the logo.
Builder BuildBackdrop(Builder scene);

} // namespace Lumbra
