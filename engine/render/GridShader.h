// engine/render/GridShader.h
#pragma once

namespace engine {

/// Registers "UI/GridDraw": a UI graphic with cell lines over it. The ints "_GridParamsX" and
/// "_GridParamsY" give the cells across and down the graphic's texture space; each line is
/// about one pixel wide whatever the cell count, drawn in "_LineColor" (default a dark
/// translucent grey) over the graphic's texture and colour.
void RegisterGridShader();

}  // namespace engine
