/*
 * Switches the whole object, not just this component.
 */
#include "screens/Activatable.h"

#include "platform/GameObject.h"

void Activatable::Activate() {
    gameObject().SetActive(true);
}

void Activatable::Deactivate() {
    gameObject().SetActive(false);
}
