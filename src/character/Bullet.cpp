/*
 * Destroys its own object after 0.72 seconds, or earlier if it leaves the view.
 */
#include "character/Bullet.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/Tweens.h"

void Bullet::OnEnable() {
    Tweens::DelayedCall(lifeSeconds, [this] {
        gameObject().scene().Destroy(gameObject());
    }).SetTarget(*this);
}

void Bullet::OnOutOfView() {
    gameObject().scene().Destroy(gameObject());
}
