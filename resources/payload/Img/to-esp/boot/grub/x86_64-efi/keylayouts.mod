Keelview sample payload: placeholder boot loader module "keylayouts.mod".
