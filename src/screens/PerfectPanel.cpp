/*
 * Checks the state on layer 0 before setting the trigger; both names must match those in the
 * Animator.
 */
#include "screens/PerfectPanel.h"

#include <cassert>

#include "platform/animation/Animator.h"

void PerfectPanel::FadeIn() {
    Animator* animator = GetComponent<Animator>();
    assert(animator && "a PerfectPanel needs an Animator on its object");
    if (animator->CurrentStateName(0) != "PerfectPanelOnAnimation")
        animator->SetTrigger("ShowPerfect");
}
