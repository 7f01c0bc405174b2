#pragma once

#include "engine/ui/Builder.h"

class JsonHolder;
class Main;
class UIBtnObjects;

/// The frame of the guild battle's scene, which each of its builders fills in. The link, the
/// controller and the screen exist before any of them runs.
struct GuildScene {
    /// The top of the world.
    Builder root;
    /// Carries `main`.
    Builder gameManager;
    /// "UI_root_Canvas", which carries `screen`.
    Builder canvas;
    /// A part of the canvas that lies over the field and under the command area.
    Builder overField;
    /// "OverUICanvas", in front of the cut-ins: for panels.
    Builder overlay;

    JsonHolder& link;
    Main& main;
    UIBtnObjects& screen;
};

/// What the scene "GVG" builds under its root.
void BuildGuildBattle(Builder root);
/// Adds the scene "GVG" and its templates.
void RegisterGuildBattle();
