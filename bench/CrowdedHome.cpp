// crowded_home DIR: writes a home folder whose game data makes the font search work hard
// (see CrowdedGameData.h), for bench/run.sh to start the program in.
#include <cstdio>

#include "CrowdedGameData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crowded_home DIR\n");
        return 2;
    }
    if (!glyphwick::bench::WriteCrowdedHome(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "crowded_home: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
