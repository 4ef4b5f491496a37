Keelview sample payload: placeholder boot loader module "cpuid.mod".
