Keelview sample payload: placeholder boot loader module "all_video.mod".
