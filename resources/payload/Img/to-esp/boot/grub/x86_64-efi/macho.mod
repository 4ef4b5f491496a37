Keelview sample payload: placeholder boot loader module "macho.mod".
