# Asset bundles shipped inside the game. Each bundle is a folder of
# data/BundleSources, laid out as the shipped resources are (a picture that
# the game asks for as "Sprites/MainGoal_Coins" is Sprites/MainGoal_Coins.png
# in the folder); the sprites listed in data/BundleSources/<Folder>.art are
# drawn from the glyph art list into the build's copy of the folder
# (tools/CMakeLists.txt), where the committed files join them. At build time
# pd_bundle_pack packs each copied folder into the build's raw-asset
# "Bundles" folder under its platform file name (Path + "_" + the platform
# word), and the manifest of every bundle goes to the shipped resource text
# "Bundles/main_manifest". The sources themselves are not shipped loose.
#
# Downloaded bundles are a second list: packed the same way into the local
# hosted services' content ("<build>/hosted/Bundles/<Version>/"), never into
# the app's data; their manifest entries (Internal false, with the Sha256 the
# game checks) join the shipped manifest. The game asks for them only when
# the configuration it downloaded has a Bundles row naming them.
#
# One entry per bundle: folder|Path|Name|Version
set(PD_SHIPPED_BUNDLES
  "GoalIcons|goalicons|GoalIcons|1")
set(PD_DOWNLOADED_BUNDLES
  "RemoteSample|remotesample|RemoteSample|1")
# The platform word of this build, in lower case (a phone build says "android").
if(ANDROID)
  set(PD_BUNDLE_PLATFORM android)
else()
  set(PD_BUNDLE_PLATFORM standalonewindows)
endif()

add_custom_target(pd_bundles ALL
  COMMAND ${CMAKE_COMMAND}
    -DPACKER=$<TARGET_FILE:pd_bundle_pack>
    -DCOMMITTED=${PD_ROOT}/data/BundleSources
    -DSOURCES=${PD_BUNDLE_SOURCES_OUT}
    -DOUT=${PD_DATA_OUT}/Bundles
    -DHOSTED=${PD_HOSTED_OUT}/Bundles
    -DPLATFORM=${PD_BUNDLE_PLATFORM}
    "-DBUNDLES=${PD_SHIPPED_BUNDLES}"
    "-DDOWNLOADS=${PD_DOWNLOADED_BUNDLES}"
    -P ${PD_ROOT}/cmake/PackBundles.cmake
  DEPENDS pd_bundle_pack
  COMMENT "Packing the shipped and the downloaded asset bundles"
  VERBATIM)
add_dependencies(pd_bundles pd_data)
if(TARGET pd_glyph_art_pictures)
  add_dependencies(pd_bundles pd_glyph_art_pictures)
endif()
add_dependencies(pantrydash pd_bundles)
# The hosted services serve the downloaded ones.
if(TARGET pd_hosted_services)
  add_dependencies(pd_hosted_services pd_bundles)
endif()
