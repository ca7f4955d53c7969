#pragma once

#include "engine/content/Register.h"
#include "units/projectiles/BaseBullet.h"

/// In the source file of a monster's shot that only flies: declares and registers it. Such shots add nothing to
/// `BaseBullet`; their templates tell them apart, and content finds each by its name.
///
///     PLAIN_SHOT(BulletDog);
#define PLAIN_SHOT(Class)                   \
    class Class final : public BaseBullet { \
        COMPONENT(Class, BaseBullet);       \
    };                                      \
    REGISTER(Class)
