/*
 * Keeps the integer id of each listed shader property, so callers can pass an int instead of
 * having the name looked up again. The members are inline statics: the program holds one copy of
 * each, filled during static initialisation, however many source files include the header.
 * PropertyToID therefore has to work that early. A static object defined below the include of this
 * header may use the ids in its own initialiser, since they are set first. Each string must match
 * the property name in the shader; the member name plays no part in the lookup.
 */
#pragma once

#include "engine/render/Shader.h"

namespace orvane {

// Shader property ids of the effect shaders, looked up once.
struct ShaderHash {
    static inline const int Alpha = engine::Shader::PropertyToID("_Alpha");
    static inline const int AmbientIntensity = engine::Shader::PropertyToID("_AmbientIntensity");
    static inline const int AmbientColor = engine::Shader::PropertyToID("_AmbientColor");
    static inline const int EmissionColor = engine::Shader::PropertyToID("_EmissionColor");
    static inline const int EmissionMap = engine::Shader::PropertyToID("_EmissionMap");
    static inline const int Grayscale = engine::Shader::PropertyToID("_Grayscale");
    static inline const int Intensity = engine::Shader::PropertyToID("_Intensity");
    static inline const int MaskTex = engine::Shader::PropertyToID("_MaskTex");
    static inline const int MainTex = engine::Shader::PropertyToID("_MainTex");
    static inline const int Mode = engine::Shader::PropertyToID("_Mode");
    static inline const int OverlayColor = engine::Shader::PropertyToID("_OverlayColor");
    static inline const int Position = engine::Shader::PropertyToID("_Position");
    static inline const int Ramp = engine::Shader::PropertyToID("_Ramp");
    static inline const int Radius = engine::Shader::PropertyToID("_Radius");
    static inline const int RimColor = engine::Shader::PropertyToID("_RimColor");
    static inline const int RimFade = engine::Shader::PropertyToID("_RimFade");
    static inline const int Tint = engine::Shader::PropertyToID("_Tint");
    static inline const int TintColor = engine::Shader::PropertyToID("_TintColor");
    static inline const int DstBlend = engine::Shader::PropertyToID("_DstBlend");
    static inline const int SrcBlend = engine::Shader::PropertyToID("_SrcBlend");
    static inline const int ZWrite = engine::Shader::PropertyToID("_ZWrite");
};

} // namespace orvane
