# The display-free platform layer.
if(TARGET platform)
  pairo_test(test_platform_document SOURCES test_platform_document.cpp LIBS platform)
  pairo_test(test_platform_profile SOURCES test_platform_profile.cpp LIBS platform)
  pairo_test(test_platform_settings_profile SOURCES test_platform_settings_profile.cpp
             LIBS platform Qt6::Core)
  pairo_test(test_platform_cp932 SOURCES test_platform_cp932.cpp LIBS platform)
  pairo_test(test_platform_safesave SOURCES test_platform_safesave.cpp LIBS platform Qt6::Core)
  pairo_test(test_platform_messagebox SOURCES test_platform_messagebox.cpp LIBS platform)
endif()
