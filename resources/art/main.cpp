// Draws the interface pictures compiled into the program and lists them in a
// resource file under the prefix "/Image" (so they are ":/Image/Image/<name>"):
//   tessaly-uiart OUTPUT_DIR
#include "ArtItem.h"

int main(int argc, char* argv[])
{
    return ArtKit::run(argc, argv, QStringLiteral("/Image"));
}
