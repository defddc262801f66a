#pragma once
// How the nav mesh is baked from the scene's solid colliders (Recast parameters, in metres
// and degrees).
namespace nl {

struct NavBuildSettings {
    // A tenth of a metre keeps doorways of 1.1 m open for a body of radius 0.4: at 0.2 m
    // the erosion could close them, depending on where the cells fell.
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    float agentHeight = 1.8f;
    float agentRadius = 0.4f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlope = 45.0f;
    int regionMinSize = 8;
    int regionMergeSize = 20;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    int vertsPerPoly = 6;
    float detailSampleDistance = 6.0f;  // in cells; below 0.9 no detail samples
    float detailSampleMaxError = 1.0f;  // in cell heights
};

}  // namespace nl
