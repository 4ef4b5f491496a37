Keelview sample payload: placeholder boot loader module "lsacpi.mod".
