Keelview sample payload: placeholder boot loader module "fixvideo.mod".
