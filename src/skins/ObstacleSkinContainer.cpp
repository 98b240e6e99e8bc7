/*
 * Starts the sample model's spin if the cell has one.
 */
#include "skins/ObstacleSkinContainer.h"

#include "skins/SampleSpin.h"

void ObstacleSkinContainer::OnStart() {
    if (skinSample)
        StartSampleSpin(*skinSample);
}
