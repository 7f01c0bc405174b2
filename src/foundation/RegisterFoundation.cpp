/*
 * Hands Resources the Build function of EffectAnimationController under the path by which that
 * template is requested.
 */
#include "foundation/RegisterFoundation.h"

#include "engine/resources/Resources.h"
#include "foundation/presentation/EffectAnimationController.h"

void Lumbra::RegisterFoundation()
{
    Resources::RegisterTemplate(EffectAnimationController::kTemplatePath,
                                EffectAnimationController::Build);
}
