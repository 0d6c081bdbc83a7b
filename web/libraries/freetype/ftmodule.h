/* The FreeType modules the web edition registers (freetype.cmake points FT_CONFIG_MODULES_H
 * here): TrueType and CFF outlines, the sfnt tables both come in, PostScript hinting and names for
 * CFF, the auto-hinter that unhinted faces get, and the anti-aliased renderer behind blended text.
 * The other drivers (Type 1, CID, PFR, Type 42, Windows FNT, PCF, BDF) and renderers (monochrome,
 * SDF, SVG) are left unregistered, so the linker drops them. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Driver_ClassRec, cff_driver_class)
FT_USE_MODULE(FT_Module_Class, psaux_module_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, pshinter_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
