Keelview sample payload: placeholder boot loader module "video.mod".
