Keelview sample payload: placeholder boot loader module "play.mod".
