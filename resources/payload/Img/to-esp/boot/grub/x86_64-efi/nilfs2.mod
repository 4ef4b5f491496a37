Keelview sample payload: placeholder boot loader module "nilfs2.mod".
