// The three states of a check box, as stored in flag texts ("0", "1", "2").
#pragma once

enum class CheckBoxState : int { Unchecked = 0, Checked = 1, Indeterminate = 2 };
