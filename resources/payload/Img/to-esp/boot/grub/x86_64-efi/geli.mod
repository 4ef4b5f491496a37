Keelview sample payload: placeholder boot loader module "geli.mod".
