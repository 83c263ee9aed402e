#pragma once

namespace engine {

// One agent type of the navigation mesh: the size and reach of what walks on it. A mesh is built
// for one agent type; agents and queries name the type by its id.
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f; // steepest walkable ground, in degrees
    float agentClimb = 0.4f;  // highest step walked up or down
};

} // namespace engine
