Keelview sample payload: placeholder boot loader module "cmp.mod".
