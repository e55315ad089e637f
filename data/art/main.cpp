// Draws every picture of the catalogue into the program directory:
//   tessaly-sectionart PROGRAM_DIR
#include "ArtItem.h"

int main(int argc, char* argv[])
{
    return ArtKit::run(argc, argv);
}
