Keelview sample payload: placeholder boot loader module "lsefi.mod".
