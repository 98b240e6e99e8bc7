/*
 * Defines the single empty value that the ad events pass.
 */
#include "ads/EventArgs.h"

const EventArgs EventArgs::Empty{};
