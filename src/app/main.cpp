// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up.h"

// Hands the arguments unchanged to marrowvaleMain and returns its exit code.
int main(int argc, char *argv[]) {
    return marrowvaleMain(argc, argv);
}
