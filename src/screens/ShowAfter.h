#pragma once
// Screens that hold a control back: hidden now, shown after `seconds` of real time (at once
// for 0). The reveal is not cancelled when the screen goes away first.
class GameObject;

void ShowAfter(GameObject& control, float seconds);
