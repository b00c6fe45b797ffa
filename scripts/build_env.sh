# Sourced by the build scripts: what every build of theirs shares.
# New build trees use Ninja (one graph for the whole build: quicker to start and to keep every
# core busy); a tree made with another generator keeps its own.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
