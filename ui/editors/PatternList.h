// Fills a combo box's list from a material or sampler library.
#pragma once

class QComboBox;
class clsPatternDefinitions;

// Replaces the list with the ID of every entry, in library order.
void DisplayPatterns(const clsPatternDefinitions& library, QComboBox* list);
